#pragma once

// A server list narrowed by a set of label ids, whose rows are painted in their label's colour.
// The filter never becomes empty: -1 (every label) stands alone.

#include "jsonmodel.h"
#include "labelitem.h"

class LFJSONModel : public JSONModel
{
    Q_OBJECT

public:
    enum LabelFilterType
    {
        FilterAll = -1,
        FilterNone = 0
    };
    Q_ENUM(LabelFilterType)

    explicit LFJSONModel(QObject *parent = nullptr);

    Q_INVOKABLE void appendLabelFilter(int lbl, bool update = true);
    Q_INVOKABLE void removeLabelFilter(int lbl, bool update = true);
    Q_INVOKABLE void removeLabelFilters(bool update = true);
    bool containsLabelFilterId(int id) const { return m_labelFilter.contains(id); }
    QVector<int> getLabelFilter() const { return m_labelFilter; }
    QString getLabelFilterString() const;
    void setLabels(const QVariantList &labels);
    void setLabelItems(const QVector<QSharedPointer<LabelItem>> &labels);
    QVector<QSharedPointer<LabelItem>> getLabelItems() const { return m_labels; }
    Q_INVOKABLE void setLabel(int id, int lblid);
    QVariantMap getLabelObject(int id) const;
    int getRowLabelId(int row) const;

    int labelColorRole() const { return m_labelColorRole; }
    int labelNameRole() const { return m_labelNameRole; }

    QVariant getBgColor(int row, int column) const override;
    QVariant getFgColor(int row, int column) const override;
    QVariant getCustomData(const QSharedPointer<BaseItem> &item, int role) const override;

    // Black or white text over a label colour, whichever reads better.
    static QColor textColorOver(const QColor &background);

protected:
    // Applies an edit the server accepted to the row it names, or reloads the list when the row is
    // absent or the edit may move it (sort column, name filter, label filter, see changeNeedsRefresh).
    void applyLocalChange(const QVariantMap &values);
    virtual bool changeNeedsRefresh(const QVariantMap &changes) const;

private:
    QSharedPointer<LabelItem> findLabel(int id) const;

    int m_labelColorRole = 0;
    int m_labelNameRole = 0;
    QVector<int> m_labelFilter { FilterAll };
    QVector<QSharedPointer<LabelItem>> m_labels;
};
