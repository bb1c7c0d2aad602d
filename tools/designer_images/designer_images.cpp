// designer_images -o FOLDER: the pictures of the designer's information panel,
// drawn as the palette draws its items. They keep the names the panel's page
// asks for; their content is PNG, which the panel recognises by content.

#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <cstdio>
#include <cstring>
#include <string>

#include "designer/ui/main_window_view.h"

int main(int argc, char** argv) {
    if (argc != 3 || std::strcmp(argv[1], "-o") != 0) {
        std::fprintf(stderr, "usage: designer_images -o FOLDER\n");
        return 2;
    }
    QGuiApplication app(argc, argv);
    struct Picture {
        const char* file;
        const char* image;
        QSize size;
    };
    const Picture pictures[] = {
        {"router_wmf.wmf", "router", {64, 64}}, {"switch_wmf.wmf", "switch", {64, 64}},
        {"pc_wmf.wmf", "pc", {64, 64}},         {"ethernet.bmp", "connector", {64, 64}},
        {"framerelay.bmp", "cloud", {96, 64}},
    };
    const QString folder = QString::fromLocal8Bit(argv[2]);
    for (const Picture& picture : pictures) {
        const QString path = folder + "/" + QString::fromLatin1(picture.file);
        if (!designer::device_picture(picture.image, picture.size).save(path, "PNG")) {
            std::fprintf(stderr, "designer_images: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
