#pragma once

// Reads scan file markup into a KVXNode tree. An element with a "value" attribute becomes a typed
// value of its parent (see KVXItem::fromFileText); any other element becomes a child node, whose
// "version" attribute, if any, is kept as a text value. Entities that HTML defines but the file
// never declares are resolved (see XmlStreamEntityResolver); an unknown one is dropped.
// Attribute texts are read with the usual attribute normalisation: a literal tab or line break is
// a blank, while a character reference keeps its character.
//
// The bytes are parsed where they lie and changed in the process. Long ASCII values such as
// pictures stay where they are: their items keep the buffer alive and read the bytes only when
// asked for them. A failure is reported as
// "XML ERROR: <line>: <text>"; elements nested deeper than maxDepth are a failure as well, so no
// file can make later recursive walks of the tree exhaust the stack.

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <memory>

class KVXNode;

class KVXReader
{
public:
    static constexpr int maxDepth = 512;

    // Fills root from the bytes of buffer (which are overwritten; the items of long values keep
    // it). Returns false with *error set when they are not one complete well-formed element tree;
    // root then holds what was read before the fault.
    static bool read(const std::shared_ptr<QByteArray> &buffer, KVXNode *root, QString *error);
};
