#pragma once

#include <QByteArray>
#include <QColor>

#include <initializer_list>

namespace pelkora::testing {

// Writes metafiles record by record, parameters given as 16-bit words in
// the order the file stores them.
class MetafileBuilder {
public:
    MetafileBuilder &add(quint16 function, std::initializer_list<qint32> words);
    MetafileBuilder &add(quint16 function, const QByteArray &params);

    // With a placeable header whose bounding box is (0, 0, width, height).
    QByteArray placeable(qint16 width, qint16 height, quint16 unitsPerInch = 96, bool rightChecksum = true) const;
    QByteArray plain() const;

    // Common records.
    MetafileBuilder &window(qint16 x, qint16 y, qint16 width, qint16 height);
    MetafileBuilder &solidBrush(QColor color);
    MetafileBuilder &nullPen();
    MetafileBuilder &select(quint16 slot);
    MetafileBuilder &rectangle(qint16 left, qint16 top, qint16 right, qint16 bottom);

private:
    QByteArray m_records;
    quint32 m_largestRecord = 0;
};

// The two words of a colour reference.
qint32 colorLow(QColor color);
qint32 colorHigh(QColor color);

} // namespace pelkora::testing
