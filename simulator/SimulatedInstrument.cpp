/*
 * Assembles the simulated instrument on one root directory: two microcontrollers behind a shared
 * serial line, a Bluetooth module, a USB serial gadget, a rotary encoder and USB drives. The
 * constructor wires the parts together and installs files, and start() then opens the devices. The
 * parts work on the same SimulatedRoot, which this class owns and which has to outlive the serial
 * peers.
 */
#include "SimulatedInstrument.h"

#include "SimulatedAvrLine.h"
#include "SimulatedBluetoothModule.h"
#include "SimulatedIoMicrocontroller.h"
#include "SimulatedMeasurementMicrocontroller.h"
#include "SimulatedMicrocontroller.h"
#include "SimulatedRoot.h"
#include "SimulatedRotaryEncoder.h"
#include "SimulatedUsbDrives.h"
#include "SimulatedUsbSerialGadget.h"

#include <QDir>
#include <QFile>

SimulatedInstrument::SimulatedInstrument(const QString &rootDirectory, QObject *parent)
    : QObject(parent)
    , m_root(std::make_unique<SimulatedRoot>(rootDirectory))
{
    m_avrLine = new SimulatedAvrLine(m_root.get(), this);
    m_io = new SimulatedIoMicrocontroller(this);
    m_measurement = new SimulatedMeasurementMicrocontroller(this);
    m_avrLine->setMicrocontroller(0, m_io);
    m_avrLine->setMicrocontroller(1, m_measurement);
    // The cut (142) and coag (17) relays key the ESU: it delivers only while
    // the program has one of them on.
    SimulatedRoot *root = m_root.get();
    // The function reads both lines whenever it is called, so it follows the relays without being
    // told of a change. It holds a plain pointer to the root and must not be called once the root
    // is gone.
    m_measurement->setKeyedBy([root] { return root->gpioValue(142) == '1' || root->gpioValue(17) == '1'; });
    // Each write adds a byte to a line's trace.
    m_measurement->setKeyingEpochBy(
        [root] { return quint64(root->gpioTrace(142).size()) + quint64(root->gpioTrace(17).size()); });
    m_bluetooth = new SimulatedBluetoothModule(m_root.get(), this);
    m_usbSerial = new SimulatedUsbSerialGadget(m_root.get(), this);
    m_rotaryEncoder = std::make_unique<SimulatedRotaryEncoder>(m_root.get());
    m_usbDrives = std::make_unique<SimulatedUsbDrives>(m_root.get());
    if (m_root->isValid()) {
        m_usbDrives->install();
        installTranslations();
    }
}

SimulatedInstrument::~SimulatedInstrument()
{
    // The peers use the root, which goes before the Qt children would.
    delete m_avrLine;
    m_avrLine = nullptr;
    // Deleting a QObject child also takes it off its parent's list, so the parent does not delete
    // it a second time.
    delete m_bluetooth;
    m_bluetooth = nullptr;
    delete m_usbSerial;
    m_usbSerial = nullptr;
}

bool SimulatedInstrument::start()
{
    if (!m_root->isValid())
        return false;
    // The chain stops at the first failure, and the parts after it are not opened.
    return m_avrLine->open() && m_bluetooth->open() && m_usbSerial->open() && m_rotaryEncoder->create();
}

bool SimulatedInstrument::installTranslations()
{
    const QDir built(QStringLiteral(VXD_TRANSLATIONS_BUILD_DIR));
    const QString target = m_root->path(QStringLiteral("/home/Translations"));
    QDir().mkpath(target);
    bool ok = true;
    const QStringList files = built.entryList({ QStringLiteral("*.qm"), QStringLiteral("iso639tx.txt") }, QDir::Files);
    for (const QString &file : files) {
        const QString destination = target + QLatin1Char('/') + file;
        // QFile::copy() does not overwrite, so a copy from an earlier run has to go first.
        QFile::remove(destination);
        // With the copy on the left of &&, one failure does not keep the remaining files from
        // being copied.
        ok = QFile::copy(built.filePath(file), destination) && ok;
    }
    // Finding no matching file counts as a failure too.
    return ok && !files.isEmpty();
}
