#pragma once

// The energy field of a scan (or one half of a before/after scan) as three projections, seen
// from the left, the front and the right. load() reads the three in parallel on the global
// thread pool and waits for them; the projection objects live as long as the loader, their
// sectors and pictures are replaced by each load.

#include "auraparam.h"
#include "paramsbase.h"

#include <QSize>

class AuraParams : public ParamsBase
{
    Q_OBJECT
    Q_PROPERTY(AuraParam *left READ left CONSTANT)
    Q_PROPERTY(AuraParam *front READ front CONSTANT)
    Q_PROPERTY(AuraParam *right READ right CONSTANT)
    Q_PROPERTY(QSize boundSize READ boundSize CONSTANT)
    Q_PROPERTY(bool paletteSupported READ paletteSupported CONSTANT)

public:
    // The figures of one projection, for filling a loader without a file.
    struct Figures
    {
        int area = 0;
        double energy = 0;
    };

    explicit AuraParams(QObject *parent = nullptr);

    void load(const QString &path, ExperimentTypes::Type kind) override;

    AuraParam *left() const { return m_left; }
    AuraParam *front() const { return m_front; }
    AuraParam *right() const { return m_right; }
    // The smallest canvas on which each projection fits with its ellipse centre in the middle;
    // (-1, -1) until a load succeeds.
    QSize boundSize() const { return m_boundSize; }
    // Whether the file offers the black-and-white picture needed for the recoloured view.
    bool paletteSupported() const { return m_paletteSupported; }

    Q_INVOKABLE QSize expandedTo(const QSize &size) const;

    void setSides(const Figures &left, const Figures &front, const Figures &right);

private:
    AuraParam *m_left;
    AuraParam *m_front;
    AuraParam *m_right;
    QSize m_boundSize { -1, -1 };
    bool m_paletteSupported = false;
};
