#pragma once

#include "jsontableview.h"

// The scans of one card: the created-and-length column, newest first. The table is never narrower
// than a row needs: a recording's length after its start ("2026-12-15 21:13 (00:48)") shows
// whole like the start alone of the other rows.
class ExpListJSONTable : public JSONTableView
{
    Q_OBJECT

public:
    ExpListJSONTable(JSONModel *model, QWidget *parent = nullptr);

    // The width that shows every row whole: the kind icon and the widest start with a length in
    // the table's font and style, the cell's margins, the frame and a vertical scroll bar.
    int wholeRowsWidth() const;

protected:
    void changeEvent(QEvent *event) override;
};
