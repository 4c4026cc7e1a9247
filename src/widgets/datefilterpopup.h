#pragma once

// A small popup with a date entry and "Apply" / "Clear" that filters lists by year, month and day
// (0 for a part left empty).

#include <QDate>
#include <QWidget>

class DateComboWidget;
class Ui_DatefilterPopup;

class DatefilterPopup : public QWidget
{
    Q_OBJECT

public:
    explicit DatefilterPopup(QWidget *parent = nullptr, const QDate &today = QDate::currentDate());
    ~DatefilterPopup() override;

    void setDate(QDate date);
    void setWithEmpty(bool on);
    void setShowResetButton(bool visible);
    DateComboWidget *dateEntry() const { return m_date; }

signals:
    void applyFilter(int Y, int M, int D);
    void onHide();

protected:
    void paintEvent(QPaintEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private slots:
    void on_ApplyButton_clicked();
    void on_ResetButton_clicked();

private:
    Ui_DatefilterPopup *m_ui = nullptr;
    DateComboWidget *m_date = nullptr;
};
