/*
 * Loads three projections side by side and sizes a common canvas for them. The calling thread
 * clears the projections, starts one task for each, waits, and then adopts the sectors the tasks
 * created. Only if all three succeed is the canvas size computed and the loader marked as loaded.
 */
#include "auraparams.h"

#include "kvxnode.h"

#include <algorithm>
#include <array>

AuraParams::AuraParams(QObject *parent)
    : ParamsBase(parent)
    , m_left(new AuraParam(this))
    , m_front(new AuraParam(this))
    , m_right(new AuraParam(this))
{
}

void AuraParams::load(const QString &path, ExperimentTypes::Type)
{
    const KVXNode *root = node(path);
    if (!root) {
        setLoaded(false);
        return;
    }
    const KVXNode *leftNode = root->child(QStringLiteral("efieldl"));
    // Judged by the left projection alone; a missing node counts as no support.
    m_paletteSupported = leftNode && leftNode->value(QStringLiteral("picturebw"));

    const std::array<AuraParam *, 3> projections { m_left, m_front, m_right };
    const std::array<const KVXNode *, 3> nodes { leftNode, root->child(QStringLiteral("efieldf")),
                                                 root->child(QStringLiteral("efieldr")) };
    // Done before the tasks start, since load() appends sectors and the old ones must be deleted
    // on this thread.
    for (AuraParam *projection : projections)
        projection->reset();
    std::array<bool, 3> results { false, false, false };
    std::vector<std::function<void()>> tasks;
    // Each task writes only its own result and projection, so no lock is needed. k is captured by
    // value because the loop changes it; the references stay valid as runParallel() waits.
    for (size_t k = 0; k < projections.size(); ++k)
        tasks.push_back([&, k] { results[k] = projections[k]->load(nodes[k]); });
    runParallel(tasks);
    // Runs before the result check, so sectors from a partly failed load get an owner too.
    for (AuraParam *projection : projections)
        projection->reparent();

    if (!std::all_of(results.begin(), results.end(), [](bool ok) { return ok; })) {
        setLoaded(false);
        return;
    }
    int width = 0;
    int height = 0;
    for (const AuraParam *projection : projections) {
        const QSize size = projection->image().size();
        const double cx = projection->ellipse()->cx();
        const double cy = projection->ellipse()->cy();
        // Twice the longer side from the centre: width 100 with the centre at 40 leaves 60 on the
        // right, so 120 is needed.
        width = std::max(width, 2 * int(std::max(size.width() - cx, cx)));
        height = std::max(height, 2 * int(std::max(size.height() - cy, cy)));
    }
    m_boundSize = QSize(width, height);
    setLoaded(true);
}

QSize AuraParams::expandedTo(const QSize &size) const
{
    // Takes the larger value for width and height separately, so 200x50 against bounds of 120x80
    // gives 200x80.
    return QSize(std::max(size.width(), m_boundSize.width()), std::max(size.height(), m_boundSize.height()));
}

void AuraParams::setSides(const Figures &left, const Figures &front, const Figures &right)
{
    m_left->setFigures(left.area, left.energy);
    m_front->setFigures(front.area, front.energy);
    m_right->setFigures(right.area, right.energy);
}
