/*
 * Stores each figure through assignValue and emits that figure's own signal only when the call
 * returns true, so listeners hear about accepted values alone.
 */
#include "chakraparam.h"

#include "resultvalue.h"

ChakraParam::ChakraParam(QObject *parent)
    : QObject(parent)
{
}

void ChakraParam::setValue(double value)
{
    if (assignValue(m_value, value))
        emit valueChanged();
}

void ChakraParam::setAsymmetry(double value)
{
    if (assignValue(m_asymmetry, value))
        emit asymmetryChanged();
}

void ChakraParam::setAlign(double value)
{
    if (assignValue(m_align, value))
        emit alignChanged();
}
