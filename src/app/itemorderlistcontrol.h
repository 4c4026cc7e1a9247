#pragma once

// One row of an ItemOrderList: a check box with an icon and a text, and up and down buttons that
// ask the list to move the row one place.

#include <QIcon>
#include <QWidget>

class QCheckBox;
class QToolButton;

class ItemOrderListControl : public QWidget
{
    Q_OBJECT

public:
    ItemOrderListControl(const QString &text, const QIcon &icon, const QString &key, bool checked,
                         QWidget *parent = nullptr);
    ~ItemOrderListControl() override;

    QString key() const { return m_key; }
    int row() const { return m_row; }
    void setRow(int row) { m_row = row; }
    QCheckBox *checkBox() const { return m_checkBox; }
    QToolButton *upButton() const { return m_up; }
    QToolButton *downButton() const { return m_down; }

signals:
    void clicked(bool checked);
    void moved(int fromRow, int toRow);

private:
    QString m_key;
    int m_row = 0;
    QCheckBox *m_checkBox = nullptr;
    QToolButton *m_up = nullptr;
    QToolButton *m_down = nullptr;
};
