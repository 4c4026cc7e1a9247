/*
 * Offers nine numbers in two ways: as named properties for bindings, and by index for code that
 * loops over the types. The named getters read a fixed position of m_values and the named setters
 * hand the same position to setValue(), so both views show the same number. load() refills the
 * same object, which lets bindings survive a change of data. The index methods take any int and
 * answer one out of range with a neutral result instead of reading past the array.
 */
#pragma once

// The nine enneagram type values of a full scan ("energy/enneagram") with their titles, colours
// and descriptions, and the types ordered by value.

#include "paramsbase.h"

#include <QColor>
#include <QStringList>
#include <QVector>

class EnneagramParams : public ParamsBase
{
    Q_OBJECT
    Q_PROPERTY(double reformer READ reformer WRITE setReformer NOTIFY reformerChanged)
    Q_PROPERTY(double helper READ helper WRITE setHelper NOTIFY helperChanged)
    Q_PROPERTY(double archiever READ archiever WRITE setArchiever NOTIFY archieverChanged)
    Q_PROPERTY(double individualist READ individualist WRITE setIndividualist NOTIFY individualistChanged)
    Q_PROPERTY(double investigator READ investigator WRITE setInvestigator NOTIFY investigatorChanged)
    Q_PROPERTY(double loyalist READ loyalist WRITE setLoyalist NOTIFY loyalistChanged)
    Q_PROPERTY(double enthusiast READ enthusiast WRITE setEnthusiast NOTIFY enthusiastChanged)
    Q_PROPERTY(double challenger READ challenger WRITE setChallenger NOTIFY challengerChanged)
    Q_PROPERTY(double peacemaker READ peacemaker WRITE setPeacemaker NOTIFY peacemakerChanged)
    Q_PROPERTY(QString reformerDescription READ reformerDescription CONSTANT)
    Q_PROPERTY(QString helperDescription READ helperDescription CONSTANT)
    Q_PROPERTY(QString archieverDescription READ archieverDescription CONSTANT)
    Q_PROPERTY(QString individualistDescription READ individualistDescription CONSTANT)
    Q_PROPERTY(QString investigatorDescription READ investigatorDescription CONSTANT)
    Q_PROPERTY(QString loyalistDescription READ loyalistDescription CONSTANT)
    Q_PROPERTY(QString enthusiastDescription READ enthusiastDescription CONSTANT)
    Q_PROPERTY(QString challengerDescription READ challengerDescription CONSTANT)
    Q_PROPERTY(QString peacemakerDescription READ peacemakerDescription CONSTANT)

public:
    // Sizes the value array and the type table and bounds every index check. Raising it also calls
    // for a property with its signal, a case in setValue(), a table row and an entry in each of
    // the three text lists.
    static constexpr int Count = 9;

    explicit EnneagramParams(QObject *parent = nullptr);

    // The kind does not influence what is read; the path alone selects the node.
    void load(const QString &path, ExperimentTypes::Type kind) override;

    double reformer() const { return m_values[0]; }
    double helper() const { return m_values[1]; }
    double archiever() const { return m_values[2]; }
    double individualist() const { return m_values[3]; }
    double investigator() const { return m_values[4]; }
    double loyalist() const { return m_values[5]; }
    double enthusiast() const { return m_values[6]; }
    double challenger() const { return m_values[7]; }
    double peacemaker() const { return m_values[8]; }
    // The setters stay silent when the number is unchanged within the tolerance of setValue(), so
    // a two-way binding comes to rest instead of looping.
    void setReformer(double v) { setValue(0, v); }
    void setHelper(double v) { setValue(1, v); }
    void setArchiever(double v) { setValue(2, v); }
    void setIndividualist(double v) { setValue(3, v); }
    void setInvestigator(double v) { setValue(4, v); }
    void setLoyalist(double v) { setValue(5, v); }
    void setEnthusiast(double v) { setValue(6, v); }
    void setChallenger(double v) { setValue(7, v); }
    void setPeacemaker(double v) { setValue(8, v); }
    // The nine Description getters return the short translated title; the long text comes from
    // fullDescription().
    QString reformerDescription() const { return title(0); }
    QString helperDescription() const { return title(1); }
    QString archieverDescription() const { return title(2); }
    QString individualistDescription() const { return title(3); }
    QString investigatorDescription() const { return title(4); }
    QString loyalistDescription() const { return title(5); }
    QString enthusiastDescription() const { return title(6); }
    QString challengerDescription() const { return title(7); }
    QString peacemakerDescription() const { return title(8); }

    // Gives 0 for an index out of range, which looks the same as a type whose value is 0.
    Q_INVOKABLE double value(int index) const;
    Q_INVOKABLE QString title(int index) const;
    // An index out of range gives an invalid QColor, which a caller can detect with isValid().
    Q_INVOKABLE QColor color(int index) const;
    // Returns text with HTML tags, so it needs a rich text display. The result depends on the
    // current value, and a view has to ask again after the matching change signal.
    Q_INVOKABLE QString fullDescription(int index) const;
    // A static constant is not visible to the meta-object system, so this call gives QML its loop
    // bound.
    Q_INVOKABLE int count() const { return Count; }
    // Returns type indexes, not values; each one can be passed on to value(), title() or color().
    QVector<int> orderedByValue() const;

signals:
    // Each type has its own signal, so a load that alters two values emits two signals and leaves
    // the bindings of the other seven alone.
    void reformerChanged();
    void helperChanged();
    void archieverChanged();
    void individualistChanged();
    void investigatorChanged();
    void loyalistChanged();
    void enthusiastChanged();
    void challengerChanged();
    void peacemakerChanged();

private:
    // Requires an index from 0 to Count - 1, as it uses it on the array unchecked.
    void setValue(int index, double value);

    // Zero until the first load or setter call, so a new object already gives defined answers, and
    // fullDescription() then picks the imbalanced texts.
    double m_values[Count] = { 0, 0, 0, 0, 0, 0, 0, 0, 0 };
    // These three lists are parallel: the same index has to mean the same type in each. They are
    // filled in the constructor and not changed afterwards.
    QStringList m_descriptions;
    QStringList m_imbalanced;
    QStringList m_balanced;
};
