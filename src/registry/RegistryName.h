#pragma once

#include <QString>

namespace zac {

// The one rule by which key and value names are told apart: two names are the same when their
// simple case foldings are equal ("Straße" and "STRAßE" are one name, "STRASSE" another). The
// store compares folded names; paths are shown in upper case by the same rule, so a path shown
// names the same key when it is given back.
namespace RegistryName {

// The form names are compared in.
QString folded(const QString &name);

// The name in upper case, letter by letter, where that keeps it the same name (one character
// never becomes two: "ß" stays, and so does a letter whose capital folds to another letter).
QString upper(const QString &name);

} // namespace RegistryName

} // namespace zac
