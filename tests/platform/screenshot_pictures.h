#pragma once
// For the screenshot programs: saves a window as <folder>/<name>.png and adds
// "<name>.png<TAB><caption>" to <folder>/index.txt; ok() turns false when a window
// did not open, a file could not be written, or a text of the window does not fit
// its control (window_fit.h; each such failure is printed on stderr).

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QPointer>
#include <QTextStream>
#include <QWidget>

#include <cstdio>

#include "tests/platform/window_fit.h"

namespace screenshots {

class Pictures {
public:
    Pictures(const char* program, const QString& folder, const QString& language = QStringLiteral("English"))
        : program_(program), folder_(folder), language_(language), index_(folder + "/index.txt") {
        QDir().mkpath(folder_);
        ok_ = index_.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text);
    }

    // "pictures": the object names of the window's controls that must show a picture.
    void take(const QString& name, QWidget* window, const QStringList& pictures = {}) {
        if (!window || !window->isVisible()) {
            std::fprintf(stderr, "%s: %s did not open\n", program_, qPrintable(name));
            ok_ = false;
            return;
        }
        // Layouts and pictures settle over a few passes, in which a window that
        // closes itself when another one takes the focus may go.
        const QPointer<QWidget> alive(window);
        for (int pass = 0; pass < 5; ++pass) QApplication::processEvents();
        if (!alive) {
            std::fprintf(stderr, "%s: %s closed before its picture\n", program_, qPrintable(name));
            ok_ = false;
            return;
        }
        const QString file = name + ".png";
        if (!window->grab().save(folder_ + "/" + file)) {
            std::fprintf(stderr, "%s: could not write %s\n", program_, qPrintable(file));
            ok_ = false;
            return;
        }
        QTextStream(&index_) << file << '\t' << window->windowTitle() << '\n';
        index_.flush();
        for (const QString& failure : window_fit::failures(window, name, language_, pictures)) {
            std::fprintf(stderr, "%s: %s\n", program_, qPrintable(failure));
            ok_ = false;
        }
    }

    bool ok() const { return ok_; }

private:
    const char* program_;
    QString folder_;
    QString language_;
    QFile index_;
    bool ok_ = true;
};

}  // namespace screenshots
