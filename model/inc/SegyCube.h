#pragma once

#include "model/inc/Set.h"

#include <QObject>

#include <string>

namespace nquarex::model {

// A seismic cube of the model: a set kept in the model's seismic-cube store.
// Its type is its type attribute, "Segy File" when it has none. The cube's
// data access, boxes and loaders come with the seismic objects' own work.
class SegyCube : public QObject, public Set
{
    Q_OBJECT

public:
    // The type texts of cubes held in the ZGY format.
    static const std::string m_zgy_externalType;
    static const std::string m_zgy_internalType;

    SegyCube();
    ~SegyCube() override;

    // The type attribute, "Segy File" without one.
    std::string type() const;
    using Set::type;
};

} // namespace nquarex::model
