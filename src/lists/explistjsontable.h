#pragma once

#include "jsontableview.h"

// The scans of one card: the created-and-length column, newest first.
class ExpListJSONTable : public JSONTableView
{
    Q_OBJECT

public:
    ExpListJSONTable(JSONModel *model, QWidget *parent = nullptr);
};
