#pragma once

// A tool button that shows the value chosen from its MultiColumnPopup and opens the grid below
// itself when pressed.

#include <QToolButton>

class MultiColumnPopup;

class MultiColumnPopupButton : public QToolButton
{
    Q_OBJECT

public:
    explicit MultiColumnPopupButton(QWidget *parent = nullptr);
    ~MultiColumnPopupButton() override;

    MultiColumnPopup *popup() const { return m_popup; }

    void setValues(const QStringList &values);
    void setSelectedIndex(int index);
    void setSelectedValue(const QString &value);
    int selectedIndex() const;
    void setColumnCount(int count);
    void setWithEmpty(bool on);
    void setEmptyValueName(const QString &name);

signals:
    void valueChanged(const QString &value);
    void indexChanged(int index);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private slots:
    void onPopupSelected(const QString &value);

private:
    MultiColumnPopup *m_popup = nullptr;
};
