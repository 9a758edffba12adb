/*
 * Holds one process-wide list of pending faults and one call trace, both under the same mutex;
 * Check logs the name while tracing, then counts down the faults that match it and hands back the
 * code of one that reaches zero.
 */
#include "platform/winmm/FaultInjector.h"

FaultInjector& FaultInjector::Instance() {
    static FaultInjector injector;
    return injector;
}

void FaultInjector::Inject(const std::string& function, int callNumber, MMRESULT code) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_faults.push_back(Fault{function, callNumber, code});
}

void FaultInjector::Clear() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_faults.clear();
}

void FaultInjector::StartTrace() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_trace.clear();
    m_tracing = true;
}

std::vector<std::string> FaultInjector::TakeTrace() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_tracing = false;
    return std::move(m_trace);
}

MMRESULT FaultInjector::Check(const char* function) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_tracing) {
        m_trace.emplace_back(function);
    }
    MMRESULT result = MMSYSERR_NOERROR;
    for (auto it = m_faults.begin(); it != m_faults.end();) {
        // The name is compared first, so calls of other functions leave the counter alone: a fault
        // injected with 2 goes to 1, then 0 and fires.
        if (it->function == function && --it->remaining == 0) {
            result = it->code;
            it = m_faults.erase(it);
        } else {
            ++it;
        }
    }
    return result;
}
