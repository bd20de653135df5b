#include "platform/file_dialogs.h"

#include <QFileDialog>

#include "platform/application.h"

bool TFileDialog::Execute() {
    const bool saves = purpose == TPurpose::Save;
    QFileDialog dialog(owner.Widget(), saves ? "Enregistrer" : "Ouvrir");
    dialog.setAcceptMode(saves ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setViewMode(QFileDialog::List);  // the details' columns are not all translated
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setNameFilter(QString::fromStdString(settings.Filter).replace('|', " (") + ')');
    dialog.setDefaultSuffix(QString::fromStdString(settings.DefaultExtension));

    if (Application.RunModal(dialog) != QDialog::Accepted) return false;
    fileName = dialog.selectedFiles().value(0).toStdString();
    return true;
}
