#pragma once

// The table of the upload page: a waiting row (not uploaded, or rejected) shows a delete button
// and, for scan kinds that can be edited, an edit button at the right end of its status cell.
// The painted buttons and the areas that answer presses are the same. While a batch runs the
// edit buttons are withdrawn (an edit could race the upload of the same file); deleting stays.

#include <QTableView>

class UploadModel;

class UploadTableWidget : public QTableView
{
    Q_OBJECT

public:
    enum EditButtonKind
    {
        EditButton = 0,
        DeleteButton = 1
    };
    Q_ENUM(EditButtonKind)

    explicit UploadTableWidget(QWidget *parent = nullptr);

    UploadModel *uploadModel() const { return m_model; }
    // True when pos lies on the status cell of a row that shows buttons.
    bool getMouseCellRect(const QPoint &pos, QRect &rect, int &row) const;
    // The button under pos, or -1.
    int buttonAt(const QPoint &pos, int *row = nullptr) const;
    bool showsEditButton(int row) const;

    void setEditLocked(bool locked);
    bool isEditLocked() const { return m_editLocked; }

    // Button rectangles inside a status cell rectangle.
    static QRect deleteButtonRect(const QRect &cell);
    static QRect editButtonRect(const QRect &cell);

signals:
    void clickOnCellButton(UploadTableWidget::EditButtonKind kind, int row);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    UploadModel *m_model = nullptr;
    bool m_editLocked = false;
};
