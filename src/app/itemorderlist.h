#pragma once

// Lets the user choose which entries of a fixed set are used and in which order: each row is a
// check box with an icon and a text, followed by up and down buttons. Rows are named by a key; the
// result is the ordered list of (key, checked) pairs. With no-empty on, the last checked row cannot
// be unchecked.

#include <QListWidget>
#include <QPair>

class ItemOrderListControl;

class ItemOrderList : public QListWidget
{
    Q_OBJECT

public:
    explicit ItemOrderList(QWidget *parent = nullptr);
    ~ItemOrderList() override;

    void add(const QString &text, const QIcon &icon, const QString &key, bool checked);
    // For each pair in turn: the row with that key gets the pair's check state and moves to the
    // pair's position among the known keys. Unknown keys are skipped.
    void setOrderAndVisible(const QList<QPair<QString, bool>> &order);
    QList<QPair<QString, bool>> order() const;
    void setNoEmpty(bool on) { m_noEmpty = on; }
    bool noEmpty() const { return m_noEmpty; }
    ItemOrderListControl *control(int row) const;

private slots:
    void clicked(bool checked);
    void moveItem(int fromRow, int toRow);

private:
    void connectControl(ItemOrderListControl *control);
    void renumber();

    bool m_noEmpty = false;
};
