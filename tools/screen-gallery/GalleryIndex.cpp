/*
 * Writes one HTML page that lays the gallery's pictures out in tables. It goes through the entries
 * once, in the order given, and starts a heading and a table whenever the area changes. Pictures
 * are only linked, not looked for, so the page can be written whether or not they exist.
 */
#include "GalleryIndex.h"

#include <QFile>
#include <QTextStream>

namespace GalleryIndex {

bool write(const QDir &outDir, const GalleryEntries &entries, const QStringList &languages)
{
    QFile file(outDir.filePath(QStringLiteral("index.html")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return false;
    QTextStream out(&file);
    // Set before the first output, so that the page is encoded as its meta tag declares.
    out.setCodec("UTF-8");
    out << "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Screen gallery</title>\n"
           "<style>\n"
           "body { font-family: sans-serif; background: #eee; }\n"
           "table { border-collapse: collapse; }\n"
           "th, td { padding: 4px; vertical-align: top; text-align: left; }\n"
           "td.name { width: 14em; }\n"
           "td.name code { font-size: 90%; }\n"
           "img { display: block; width: 281px; height: 208px; image-rendering: pixelated; }\n"
           "</style></head><body>\n<h1>Screen gallery</h1>\n";
    out << "<p>" << entries.size() << " screens in " << languages.size() << " languages.</p>\n";

    QString area;
    for (const GalleryEntry &e : entries) {
        // Compares with the previous entry only, so the entries of an area have to stand together;
        // an area that comes back later gets a second heading and table.
        if (e.area != area) {
            if (!area.isEmpty())
                out << "</table>\n";
            area = e.area;
            out << "<h2>" << area.toHtmlEscaped() << "</h2>\n<table>\n<tr><th></th>";
            for (const QString &language : languages)
                out << "<th>" << language << "</th>";
            out << "</tr>\n";
        }
        out << "<tr><td class=\"name\"><code>" << e.name.toHtmlEscaped() << "</code><br>" << e.caption.toHtmlEscaped()
            << "</td>";
        for (const QString &language : languages) {
            // Relative to the page, as in "en/power-menu.png" for the language "en", so the page
            // and the language folders have to move together.
            const QString picture = language + QLatin1Char('/') + e.name + QStringLiteral(".png");
            out << "<td><a href=\"" << picture << "\"><img src=\"" << picture << "\" alt=\"" << picture
                << "\"></a></td>";
        }
        out << "</tr>\n";
    }
    if (!area.isEmpty())
        out << "</table>\n";
    out << "</body></html>\n";
    return out.status() == QTextStream::Ok && file.flush();
}

} // namespace GalleryIndex
