#pragma once

// A popup grid of short texts in several columns, from which one value is picked; an optional
// empty entry with its own name (such as "DD") stands for no value.

#include <QRect>
#include <QStringList>
#include <QVector>
#include <QWidget>

// One cell of the grid; index -1 is the empty entry.
struct MultiColumnPopupItem
{
    QRect rect;
    QString text;
    int index = -1;
};

class MultiColumnPopup : public QWidget
{
    Q_OBJECT

public:
    explicit MultiColumnPopup(QWidget *parent = nullptr);
    ~MultiColumnPopup() override;

    void setValues(const QStringList &values);
    QStringList values() const { return m_values; }
    void setSelectedIndex(int index);
    void setSelectedValue(const QString &value);
    int selectedIndex() const { return m_selected; }
    QString selectedText() const;
    void setColumnCount(int count);
    int columnCount() const { return m_columns; }
    void setEmptyValueName(const QString &name);
    QString emptyValueName() const { return m_emptyName; }
    void setWithEmpty(bool on);
    bool withEmpty() const { return m_withEmpty; }
    QVector<MultiColumnPopupItem> items() const { return m_items; }

    // Lays the grid out again from the values (run after every change).
    void resizeContents();
    void paintTo(QPainter &painter, const QRect &rect, const QPoint &pointer) const;

signals:
    void selected(const QString &value);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QStringList m_values;
    int m_selected = -1;
    int m_columns = 1;
    QString m_emptyName;
    bool m_withEmpty = true;
    QVector<MultiColumnPopupItem> m_items;
    int m_insetV = 2;
    int m_insetH = 4;
    QPoint m_pointer { -1, -1 };
};
