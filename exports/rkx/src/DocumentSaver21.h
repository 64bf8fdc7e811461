#pragma once

#include "exports/rkx/src/DocumentSaver20.h"

namespace nquarex::exports::rkx {

// The project saver of format 2.1 ("QUAREX21").
class DocumentSaver21 : public DocumentSaver20
{
public:
    DocumentSaver21();
    ~DocumentSaver21() override;

protected:
    explicit DocumentSaver21(const std::string& key);
};

} // namespace nquarex::exports::rkx
