#pragma once

// The script window's output pane: read-only rich text of what a script logged. Right to left each
// logged line stands in a directional isolate (so a Latin line keeps its order in the Arabic
// window); what the user copies from it goes without those characters, as text another program
// reads (a spreadsheet takes a copied number as a number).

#include <QTextEdit>

class ScriptOutputEdit : public QTextEdit
{
    Q_OBJECT

public:
    explicit ScriptOutputEdit(QWidget *parent = nullptr);

protected:
    QMimeData *createMimeDataFromSelection() const override;
};
