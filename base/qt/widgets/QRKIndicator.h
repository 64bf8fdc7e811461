#pragma once

#include "base/qt/widgets/QProgressIndicatorSpinning.h"

namespace rkBase {

// A small spinning busy indicator, shown and spinning between start() and stop().
class QRKIndicator : public QProgressIndicatorSpinning
{
    Q_OBJECT

public:
    explicit QRKIndicator(QWidget* parent = nullptr);

public slots:
    void start();
    void stop();
};

} // namespace rkBase
