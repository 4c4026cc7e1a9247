#pragma once

// Reads scan file markup into a KVXNode tree. An element with a "value" attribute becomes a typed
// value of its parent (see KVXItem::fromFileText); any other element becomes a child node, whose
// "version" attribute, if any, is kept as a text value. Entities that HTML defines but the file
// never declares are resolved (see XmlStreamEntityResolver); an unknown one is dropped.
// Attribute texts are read with the usual attribute normalisation: a literal tab or line break is
// a blank, while a character reference keeps its character.
//
// The bytes are parsed where they lie and changed in the process; long ASCII values such as
// pictures are copied once, from the buffer into their item. A failure is reported as
// "XML ERROR: <line>: <text>"; elements nested deeper than maxDepth are a failure as well, so no
// file can make later recursive walks of the tree exhaust the stack.

#include <QString>

#include <cstddef>

class KVXNode;

class KVXReader
{
public:
    static constexpr int maxDepth = 512;

    // Fills root from size bytes at data (which are overwritten). Returns false with *error set
    // when they are not one complete well-formed element tree; root may then hold part of it.
    static bool read(char *data, std::size_t size, KVXNode *root, QString *error);
};
