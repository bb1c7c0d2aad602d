#pragma once
// For the picture programs of the programs that have no language table of their
// own (they show the desktop's language only through the user's data and the
// system's locale): "[--language English|Japanese] [folder]". A Japanese run is a
// Japanese desktop: LANG and LC_ALL ja_JP.UTF-8, the Japanese locale, and data
// folders whose path holds Japanese, as a Japanese user's home does. The pictures
// go to <folder>/<language>.
//
//   int main(int argc, char* argv[]) {
//       const screenshots::Language_Run run(argc, argv, TESSELT_SCREENSHOT_DIR);  // before the QApplication
//       QApplication app(argc, argv);
//       run.use_locale();
//       ... run.text("Demo Labs", "デモ演習") ...

#include <QLocale>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace screenshots {

class Language_Run {
public:
    Language_Run(int argc, char* argv[], const char* default_folder) : folder_(QString::fromUtf8(default_folder)) {
        for (int i = 1; i < argc; ++i) {
            const std::string argument = argv[i];
            if (argument == "--language" && i + 1 < argc) language_ = QString::fromUtf8(argv[++i]);
            else folder_ = QString::fromLocal8Bit(argv[i]);
        }
        if (language_ != QLatin1String("English") && language_ != QLatin1String("Japanese")) {
            std::fprintf(stderr, "unknown language %s: English or Japanese\n", qPrintable(language_));
            std::exit(2);
        }
        if (!japanese()) return;
        ::setenv("LANG", "ja_JP.UTF-8", 1);
        ::setenv("LC_ALL", "ja_JP.UTF-8", 1);
        // The temporary data folders of the run lie under a folder of a Japanese name.
        std::string pattern = (std::filesystem::temp_directory_path() / "ユーザー-XXXXXX").string();
        if (const char* made = ::mkdtemp(pattern.data())) {
            japanese_temp_ = made;
            old_tmpdir_ = std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "";
            ::setenv("TMPDIR", made, 1);
        }
    }
    ~Language_Run() {
        if (japanese_temp_.empty()) return;
        if (old_tmpdir_.empty()) ::unsetenv("TMPDIR");
        else ::setenv("TMPDIR", old_tmpdir_.c_str(), 1);
        std::error_code ignored;
        std::filesystem::remove_all(japanese_temp_, ignored);
    }
    Language_Run(const Language_Run&) = delete;
    Language_Run& operator=(const Language_Run&) = delete;

    // After the QApplication is made.
    void use_locale() const {
        QLocale::setDefault(japanese() ? QLocale(QLocale::Japanese, QLocale::Japan)
                                       : QLocale(QLocale::English, QLocale::UnitedStates));
    }

    bool japanese() const { return language_ == QLatin1String("Japanese"); }
    const QString& language() const { return language_; }
    QString folder() const { return folder_ + QLatin1Char('/') + language_; }
    // The user's own data in the run's language, as UTF-8.
    std::string text(const char* english, const char* japanese_text) const {
        return japanese() ? japanese_text : english;
    }
    QString qtext(const char* english, const char* japanese_text) const {
        return QString::fromUtf8(text(english, japanese_text));
    }

private:
    QString language_ = QStringLiteral("English");
    QString folder_;
    std::string japanese_temp_;
    std::string old_tmpdir_;
};

}  // namespace screenshots
