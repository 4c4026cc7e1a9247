#pragma once

// A list of check-box rows the user can reorder (drag a row to its place). Rows are named by a
// key; the result is the ordered list of (key, checked) pairs. With no-empty on, the last checked
// row cannot be unchecked.

#include <QListWidget>
#include <QPair>

class ItemOrderList : public QListWidget
{
    Q_OBJECT

public:
    explicit ItemOrderList(QWidget *parent = nullptr);

    void add(const QString &text, const QIcon &icon, const QString &key, bool checked);
    // For each pair in turn: the row with that key gets the pair's check state and moves to the
    // pair's position. Unknown keys are skipped; unlisted rows follow the listed ones.
    void setOrderAndVisible(const QList<QPair<QString, bool>> &order);
    QList<QPair<QString, bool>> order() const;
    void setNoEmpty(bool on) { m_noEmpty = on; }
    bool noEmpty() const { return m_noEmpty; }

    static constexpr int KeyRole = Qt::UserRole + 1;

private:
    void rowChanged(QListWidgetItem *item);

    bool m_noEmpty = false;
};
