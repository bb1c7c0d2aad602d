#pragma once
// The printer of a printed topology: the print dialog, text measures in the
// page's fonts, and the drawing operations rendered on the printer the user
// chose (a PDF file in the suite data folder when the system has no printer).

#include <QString>
#include <cstddef>
#include <memory>

#include "designer/document/print_page.h"

class QPaintDevice;
class QPainter;
class QPrinter;
class QWidget;

namespace designer {

class Qt_Printer_Service : public Printer_Service {
public:
    // pdf_fallback: the file written when no printer is installed; when it exists, a
    // numbered name beside it, and a message says where the file went.
    Qt_Printer_Service(QWidget* owner, QString pdf_fallback);
    ~Qt_Printer_Service() override;

    std::optional<Print_Choice> choose(const std::string& title) override;
    double text_width(const std::string& text, const std::string& font, double size, bool bold) override;
    bool print(int orientation, const std::vector<Print_Op>& ops) override;

    // Renders without a dialog (the printer must be set up): for tests and the PDF form.
    static bool render(QPrinter& printer, const std::vector<Print_Op>& ops);
    // Draws one page's operations, from `from` up to the next page break, on a painter
    // whose unit is the twip on the device; returns the index of that page break
    // (the number of operations when none follows).
    static std::size_t paint_page(QPainter& painter, QPaintDevice& device, const std::vector<Print_Op>& ops,
                                  std::size_t from = 0);

    // The file the last choice writes to, empty when it goes to a printer.
    const QString& pdf_file() const { return pdf_file_; }

private:
    QWidget* owner_;
    QString pdf_fallback_;
    QString pdf_file_;
    std::unique_ptr<QPrinter> printer_;
};

}  // namespace designer
