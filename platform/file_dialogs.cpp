#include "platform/file_dialogs.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QListView>

#include "platform/application.h"

namespace {

// Qt reads double quotes as a list of names, taking `ma "belle" partie` for `belle`, and a leading colon as the start
// of a full path.
bool QtMisreads(const QString& name) { return name.contains('"') || name.startsWith(':'); }

// Takes such a name as it stands, and leaves every other to Qt.
class TExactNameDialog : public QFileDialog {
public:
    TExactNameDialog(QWidget* parent, const QString& title) : QFileDialog(parent, title) {
        // At each keystroke Qt selects the files that the quoted words name, which would pass for a pick.
        connect(field, &QLineEdit::textChanged, this, [this] {
            if (field->hasFocus() && QtMisreads(field->text())) list->clearSelection();
        });
    }

    QString ChosenPath() const { return NeedsOwnReading() ? TypedPath() : selectedFiles().value(0); }

    void accept() override {
        if (!NeedsOwnReading()) return QFileDialog::accept();
        if (!QFileInfo(TypedPath()).isDir()) return QDialog::accept();
        setDirectory(TypedPath());
        field->clear();
    }

private:
    // What is picked in the list comes before what is typed, and Qt gets that right.
    bool NeedsOwnReading() const { return QtMisreads(field->text()) && !list->selectionModel()->hasSelection(); }

    // Completed as Qt completes any other name.
    QString TypedPath() const {
        QString name = field->text();
        if (name.startsWith("~/")) name.replace(0, 1, QDir::homePath());
        const QFileInfo file(name.startsWith('/') ? name : directory().absolutePath() + '/' + name);
        const bool complete = file.isDir() || file.fileName().contains('.');
        return complete ? file.filePath() : file.filePath() + '.' + defaultSuffix();
    }

    QLineEdit* field = findChild<QLineEdit*>("fileNameEdit");
    QListView* list = findChild<QListView*>("listView");
};

}  // namespace

bool TFileDialog::Execute() {
    const bool saves = purpose == TPurpose::Save;
    TExactNameDialog dialog(owner.Widget(), saves ? "Enregistrer" : "Ouvrir");
    dialog.setAcceptMode(saves ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setViewMode(QFileDialog::List);  // the details' columns are not all translated
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setNameFilter(QString::fromStdString(settings.Filter).replace('|', " (") + ')');
    dialog.setDefaultSuffix(QString::fromStdString(settings.DefaultExtension));

    if (Application.RunModal(dialog) != QDialog::Accepted) return false;
    fileName = dialog.ChosenPath().toStdString();
    return true;
}
