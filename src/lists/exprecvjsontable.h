#pragma once

#include "jsontableview.h"

// The received scans: the sender above the person and the created-and-length parts.
class ExpRecvJSONTable : public JSONTableView
{
    Q_OBJECT

public:
    ExpRecvJSONTable(JSONModel *model, QWidget *parent = nullptr);
};
