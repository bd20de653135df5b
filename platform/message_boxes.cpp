/*
 * Builds each box on the stack, gives it its buttons, runs it modally through the application
 * object and reads the answer by comparing the clicked button's pointer with one kept from before.
 * The public functions differ in icon, in buttons and in which button they hand to Ask as the
 * harmless one.
 */
#include "platform/message_boxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "platform/application.h"

namespace {

class TBox : public QMessageBox {
public:
    TBox(Icon icon, const std::string& text) : QMessageBox(Application.MainWindow()) {
        setWindowTitle(QApplication::applicationDisplayName());
        setIcon(icon);
        setTextFormat(Qt::PlainText);  // a file name in the text may look like markup
        setText(QString::fromStdString(text));
    }

    // Returns the button that was chosen. Return, Escape and closing the box choose `harmless`.
    QAbstractButton* Ask(QPushButton* harmless) {
        setDefaultButton(harmless);
        // Qt finds no escape button by itself between a destructive and an accepting role, and
        // would then ignore Escape and the close button.
        setEscapeButton(harmless);
        Application.RunModal(*this);
        return clickedButton();
    }
};

}  // namespace

void ShowMessage(const std::string& text) {
    TBox box(QMessageBox::Information, text);
    box.Ask(box.addButton(QMessageBox::Ok));
}

bool Confirm(const std::string& question) {
    TBox box(QMessageBox::Question, question);
    const QPushButton* yes = box.addButton(QMessageBox::Yes);
    return box.Ask(box.addButton(QMessageBox::No)) == yes;
}

TErrorChoice ShowError(const std::string& text) {
    TBox box(QMessageBox::Critical, text);
    const QPushButton* quit = box.addButton("Quitter", QMessageBox::DestructiveRole);
    // Continuer is the harmless button, so Return or Escape gives GoOn and EndProgram takes a
    // deliberate choice of Quitter.
    return box.Ask(box.addButton("Continuer", QMessageBox::AcceptRole)) == quit ? TErrorChoice::EndProgram
                                                                                : TErrorChoice::GoOn;
}
