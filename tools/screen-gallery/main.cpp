// Renders every screen of the program, in each of its six languages, to PNG
// files and an HTML index that shows each screen's languages side by side:
//
//     screen-gallery OUTDIR [QtTest arguments, e.g. render:de/main-menu]
//
// It runs against the simulated instrument under a throw-away root of its own
// and never touches a real root. It exits non-zero, naming the pictures, when
// any screen fails to render.
#include "Gallery.h"

#include <QApplication>
#include <QDir>
#include <QTextStream>
#include <QtTest>

int main(int argc, char *argv[])
{
    // The same pictures on every machine: offscreen unless told otherwise.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream err(stderr);

    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 2 || arguments.at(1).startsWith(QLatin1Char('-'))) {
        err << "usage: screen-gallery OUTDIR [QtTest arguments]\n"
               "Renders every screen in every language to OUTDIR/<language>/<screen>.png\n"
               "and writes OUTDIR/index.html.\n";
        return 2;
    }
    const QString outDir = QDir(arguments.at(1)).absolutePath();
    if (!QDir().mkpath(outDir)) {
        err << "screen-gallery: cannot create " << outDir << '\n';
        return 2;
    }

    GalleryEntries entries;
    entries << appEntries() << storeEntries() << testEntries() << powerEntries() << autoEntries()
            << dataEntries();
    Gallery gallery(outDir, entries);
    // Silent: only failures are reported, each by its picture's name.
    const QStringList testArguments
        = QStringList { arguments.at(0), QStringLiteral("-silent"), QStringLiteral("-maxwarnings"), QStringLiteral("0") }
        + arguments.mid(2);
    const int failures = QTest::qExec(&gallery, testArguments);

    err << "screen-gallery: " << entries.size() << " screens in " << Gallery::languages().size() << " languages, "
        << gallery.taken() << " pictures in " << outDir << '\n';
    if (failures != 0 || !gallery.failed().isEmpty()) {
        err << "screen-gallery: failed to render: " << gallery.failed().join(QStringLiteral(", ")) << '\n';
        return 1;
    }
    return 0;
}
