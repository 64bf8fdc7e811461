#pragma once

namespace nquarex::model {

class Model;

// The activity log of a model, kept in the model's project store. This holds
// what the model's lifecycle calls; the log's entries and its level come
// with the store.
class Log
{
public:
    explicit Log(Model* owner);
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;
    ~Log();

    // Prepares the log in the model's project store.
    void setup();
    // Truncates the log when the project store exists.
    void shutdown();

    int setupCount() const { return m_setups; }

private:
    Model* m_owner;
    int m_setups = 0;
};

} // namespace nquarex::model
