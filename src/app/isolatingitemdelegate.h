#pragma once

// Item delegate that shows every cell's text as one isolated run in the direction of its first
// strong letter. In a right-to-left layout a date "2026-12-15 20:20", a scan label "07_18" or a
// name in Latin letters then keeps its own order; in a left-to-right layout texts are unchanged.

#include <QStyledItemDelegate>

class IsolatingItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit IsolatingItemDelegate(QObject *parent = nullptr);

    QString displayText(const QVariant &value, const QLocale &locale) const override;
};
