#pragma once

// The energy fields of several scans side by side: one picture panel per scan, three to a row,
// each holding nine pictures (index = 3 x palette + projection; palettes grey, energy, contrast;
// projections left, front, right) rendered once when the scan is added. One column of buttons
// switches every panel at once between the projections and the palettes. prepareAll() puts the
// pictures of one projection on canvases of one size, so the bodies of all scans line up at the
// same scale, and selects the front projection in the contrast palette. The whole grid saves as
// one PNG picture of 500 x 700 pixel cells.

#include <QList>
#include <QWidget>

#include <memory>

class AuraWidget;
class DataFile;
class MultiImagePanel;
class Ui_CompareFieldsWidget;

class CompareFieldsWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int CellWidth = 500;
    static constexpr int CellHeight = 700;
    static constexpr int CellGap = 8;

    explicit CompareFieldsWidget(QWidget *parent = nullptr);
    ~CompareFieldsWidget() override;

    // The view has just loaded the scan's energy field; its selected data set is rendered.
    void add(const DataFile *file, AuraWidget *view);
    void correctAuraData(AuraWidget *view);
    void prepareAll();
    void reset();
    int count() const { return int(panels.size()); }
    bool isEmpty() const { return panels.isEmpty(); }
    bool saveAsPicture(const QString &fileName) const;
    // The grid as saveAsPicture writes it; null without panels.
    QImage gridPicture() const;

    // The index of the picture the buttons select.
    int shownIndex() const;
    Ui_CompareFieldsWidget *form() const { return ui.get(); }

    QList<MultiImagePanel *> panels;
    int nextRow = 0;
    int nextColumn = 0;

private slots:
    void reloadProjections();

private:
    void originalImageToggled(bool checked);

    std::unique_ptr<Ui_CompareFieldsWidget> ui;
};
