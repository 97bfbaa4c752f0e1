#pragma once

#include "GalleryEntry.h"

#include <QDir>
#include <QStringList>

// The gallery's "index.html": per part of the program a table with a row
// per entry and a column per language.
namespace GalleryIndex {

bool write(const QDir &outDir, const GalleryEntries &entries, const QStringList &languages);

} // namespace GalleryIndex
