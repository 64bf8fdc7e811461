#pragma once

#include "exports/rkx/src/DocumentSaver21.h"

namespace nquarex::exports::rkx {

// The project saver of format 2.2 ("QUAREX22"), the default saver.
class DocumentSaver22 : public DocumentSaver21
{
public:
    DocumentSaver22();
    ~DocumentSaver22() override;
};

} // namespace nquarex::exports::rkx
