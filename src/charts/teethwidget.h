#pragma once

// Both dental arches with the 32 permanent teeth, each filled in the colour of its energy, the FDI
// numbers around the arches and one selectable outline per tooth (uid = tooth index 0..31; the
// fill item of a tooth has uid index + 1000).

#include "imagenoteitem.h"
#include "imagenoteswidget.h"

#include <QVector>

class Tooth;

class TeethWidget : public ImageNotesWidget
{
    Q_OBJECT

public:
    explicit TeethWidget(QWidget *parent = nullptr);

    bool load(const QVector<Tooth *> &teeth);
    void addPath(const QVector<ImageNoteItemPathItem> &outline, int uid);

    static constexpr int TeethCount = 32;
    static constexpr int FillUid = 1000;
};
