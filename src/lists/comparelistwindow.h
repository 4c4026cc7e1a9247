#pragma once

// The compare panel of a scan list: the compared scans of one kind, a kind selector, and buttons
// to add the selected scans, clear the list and start the comparison. Every panel shows the same
// process-wide list and follows the same kind.

#include <QFrame>
#include <QModelIndex>

class QHBoxLayout;

namespace Ui {
class CompareListWindow;
}

class CompareListWindow : public QFrame
{
    Q_OBJECT

public:
    explicit CompareListWindow(QWidget *parent = nullptr);
    ~CompareListWindow() override;

    void enableAddButton(bool enable);
    // Whether "Clear all" and "Compare" stand on a row of their own under the kind selector.
    bool buttonsOnSecondRow() const;

public slots:
    void setExpTypeFilter(int type);

signals:
    void compare(int exptype);
    void addClicked();

private slots:
    void compareNumRowsChanged();
    void added(int exptype);
    void on_ExpTypeComboBox_currentIndexChanged(int index);
    void on_CompareButton_clicked();
    void on_tableView_clicked(const QModelIndex &index);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void fitTopRow();
    void renameKinds();

    Ui::CompareListWindow *ui;
    QWidget *m_secondRow = nullptr;
    QHBoxLayout *m_secondRowLayout = nullptr;
};
