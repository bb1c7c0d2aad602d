#pragma once
// labpack: the makers' packer and checking tool for lab and update packages.
//   encode [--progress] IN OUT     HE3-encode a file (each Progress value on a line)
//   decode [--progress] IN OUT     restore a file, reporting the decoder's own errors
//   pack OUT [NAME=]FILE...        a package of the files in the order given; NAME
//                                  may hold "\" sub-folders, as update packages do
//   list PKG                       per entry: name, TAB, content length
//   unpack PKG FOLDER              the update unpacker's rule; a refused name stops
// Failures print "error <number>: <description> (<source>)" and give exit code 1.

#include <iosfwd>
#include <string>
#include <vector>

namespace labpack {

int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace labpack
