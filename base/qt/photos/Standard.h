#pragma once

#include <QObject>

class QIODevice;

namespace rkBase {

// Common base of the photo metadata readers: the device they read (not owned)
// and the absolute position where their block begins.
class Standard : public QObject
{
    Q_OBJECT

public:
    explicit Standard(QObject* parent = nullptr);

protected:
    QIODevice* file() const;
    qint64 file_start_offset() const;
    void set_file(QIODevice* file);
    void set_file_start_offset(qint64 offset);

private:
    QIODevice* m_file = nullptr;
    qint64 m_fileStartOffset = 0;
};

} // namespace rkBase
