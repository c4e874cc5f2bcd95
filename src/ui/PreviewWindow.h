// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The preview of a printing: Qt's page view in a window of ours, with buttons that say in words
// what they do (turn the page, enlarge, print, close), at the scale of the page it opens over.
#include <QDialog>
#include <functional>

class QPrinter;
class QPrintPreviewWidget;
class QPushButton;

namespace zelmora {

class PreviewWindow final : public QDialog {
public:
    // `paint` makes the pages on the printer it is given; `print` prints them for real, from the
    // window (it may ask where).
    PreviewWindow(QPrinter& printer, QWidget* over, std::function<void(QPrinter*)> paint,
                  std::function<void(QWidget*)> print);

    QPrintPreviewWidget* pages() const { return pages_; }

private:
    QPushButton* addButton(const QString& name, const QString& caption, std::function<void()> pressed);
    void showPage(int page);

    QPrintPreviewWidget* pages_;
    QWidget* column_;
};

}   // namespace zelmora
