/*
 * Strips label texts of what the data text uses as delimiters and asks the user for one. Typed
 * answers pass through the same cleaning before they reach the caller.
 */
#include "labeltext.h"

#include "dialogseam.h"
#include "linedataset.h"

#include <QCoreApplication>
#include <QInputDialog>
#include <QLineEdit>

namespace LabelText {

QString clean(const QString &text)
{
    if (text.isNull())
        return text;
    // ";" goes first: removing it could join the pieces of a separator ("!expdata;splitter!").
    QString cleaned = text;
    cleaned.remove(QLatin1Char(';'));
    return LineDataSet::cleanLabel(cleaned);
}

bool ask(QWidget *parent, const QString &current, QString &text)
{
    QInputDialog dialog(parent);
    dialog.setWindowTitle(QCoreApplication::translate("LabelsDialog", "Label"));
    dialog.setLabelText(QCoreApplication::translate("LabelsDialog", "Please enter label"));
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextEchoMode(QLineEdit::Normal);
    dialog.setTextValue(current);
    dialog.setWindowFlags(dialog.windowFlags() | Qt::MSWindowsFixedSizeDialogHint);
    if (DialogSeam::exec(&dialog) != QDialog::Accepted)
        return false;
    // Assigned after acceptance alone, so a cancelled dialog leaves the caller's text as it was.
    // An accepted empty field gives an empty text and still returns true.
    text = clean(dialog.textValue());
    return true;
}

} // namespace LabelText
