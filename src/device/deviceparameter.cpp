/*
 * Holds one parameter's value, limits and description, and signals each real change. The setters
 * store what they are given: limits come in only through bound(), which returns a clamped copy,
 * and through notEqual(), which compares the current value with that copy. assign() and
 * setAddData() go through the setters, so listeners hear only of the fields that differ.
 */
#include "deviceparameter.h"

#include <QCoreApplication>

#include <cmath>

DeviceParameter::DeviceParameter(Type type, const QString &name, const QString &description,
                                 const QVariant &lower, const QVariant &upper, bool readOnly, QObject *parent)
    : QObject(parent)
    , m_type(type)
    , m_name(name)
    , m_description(description)
    , m_value(lower)
    , m_min(lower)
    , m_max(upper)
    , m_readOnly(readOnly)
{
}

void DeviceParameter::setType(Type type)
{
    if (m_type == type)
        return;
    m_type = type;
    emit typeChanged();
}

void DeviceParameter::setName(const QString &name)
{
    if (m_name == name)
        return;
    m_name = name;
    emit nameChanged();
}

QString DeviceParameter::description() const
{
    // Without a context the text is returned as stored; with one, the stored text is the lookup
    // key, so it must stay the untranslated source.
    if (m_descriptionContext.isEmpty() || m_description.isEmpty())
        return m_description;
    return QCoreApplication::translate(m_descriptionContext.constData(), m_description.toUtf8().constData());
}

void DeviceParameter::setDescription(const QString &description)
{
    setDescription(description, QByteArray());
}

void DeviceParameter::setDescription(const QString &source, const QByteArray &context)
{
    if (m_description == source && m_descriptionContext == context)
        return;
    m_description = source;
    m_descriptionContext = context;
    emit descriptionChanged();
}

void DeviceParameter::setValue(const QVariant &value)
{
    // QVariant equality may convert between numeric types, so the type is compared too: replacing
    // integer 1 with double 1.0 still counts as a change.
    if (m_value == value && m_value.type() == value.type())
        return;
    m_value = value;
    emit valueChanged();
}

void DeviceParameter::setMin(const QVariant &min)
{
    if (m_min == min && m_min.type() == min.type())
        return;
    m_min = min;
    emit minChanged();
}

void DeviceParameter::setMax(const QVariant &max)
{
    if (m_max == max && m_max.type() == max.type())
        return;
    m_max = max;
    emit maxChanged();
}

void DeviceParameter::setReadOnly(bool readOnly)
{
    if (m_readOnly == readOnly)
        return;
    m_readOnly = readOnly;
    emit readOnlyChanged();
}

bool DeviceParameter::bounded() const
{
    return m_min.isValid() && m_max.isValid() && m_min != m_max;
}

QVariant DeviceParameter::bound(const QVariant &v) const
{
    if (!bounded())
        return v;
    if (m_type == Float) {
        const double lo = m_min.toDouble();
        const double hi = m_max.toDouble();
        double d = v.toDouble();
        // NaN compares false with both limits, so qBound could not be relied on to clamp it.
        if (std::isnan(d))
            d = lo;
        return QVariant(qBound(lo, d, hi));
    }
    if (m_type == Integer) {
        // Read through double so that a huge number clamps instead of wrapping round.
        const double d = v.toDouble();
        const int lo = m_min.toInt();
        const int hi = m_max.toInt();
        // The limits are settled before toInt() runs: with limits 0 and 100, 3e9 gives 100 and
        // never reaches the int conversion.
        if (std::isnan(d) || d <= lo)
            return QVariant(lo);
        if (d >= hi)
            return QVariant(hi);
        return QVariant(v.toInt());
    }
    return v;
}

bool DeviceParameter::notEqual(const QVariant &v) const
{
    if (m_type == Float) {
        const double a = m_value.toDouble();
        const double b = bound(v).toDouble();
        // Relative tolerance of 1e-12: 100 and 100 + 1e-11 count as equal, since 10 <= 100. Two
        // zeros are equal, but zero differs from any other number, however small. The negated <=
        // makes a NaN count as different.
        return !(std::fabs(a - b) * 1e12 <= std::min(std::fabs(a), std::fabs(b)));
    }
    if (m_type == Integer)
        return m_value.toInt() != bound(v).toInt();
    return m_value != v;
}

void DeviceParameter::assign(const DeviceParameter *other)
{
    if (!other)
        return;
    setType(other->type());
    setName(other->name());
    // Passes the source text and context, not the translated description(), so the copy still
    // follows the language.
    setDescription(other->descriptionSource(), other->descriptionContext());
    // Each setter emits at once, so a valueChanged listener still sees the old limits here.
    setValue(other->value());
    setMin(other->min());
    setMax(other->max());
    setReadOnly(other->readOnly());
}

void DeviceParameter::setAddData(const QString &description, const QVariant &min, const QVariant &max,
                                 bool readOnly, const QByteArray &context)
{
    // The value is left alone, even if it lies outside the new limits.
    setDescription(description, context);
    setMin(min);
    setMax(max);
    setReadOnly(readOnly);
}

QString DeviceParameter::toString() const
{
    QString text = m_name + QStringLiteral(" (") + QString::fromLatin1(m_value.typeName())
        + QStringLiteral("): ") + m_value.toString();
    // Unlike bounded(), this also prints limits that are equal.
    if (!m_min.isNull() && !m_max.isNull())
        text += QStringLiteral(" (%1, %2)").arg(m_min.toString(), m_max.toString());
    return text;
}
