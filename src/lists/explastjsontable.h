#pragma once

#include "jsontableview.h"

// The recent scans: the person and the created-and-length parts in one cell.
class ExpLastJSONTable : public JSONTableView
{
    Q_OBJECT

public:
    ExpLastJSONTable(JSONModel *model, QWidget *parent = nullptr);
};
