#include "engine/world/Services.h"

#include "engine/base/Errors.h"

namespace engine {

Services::~Services() {
    while (!entries.empty()) {
        // Off the list first, so that a service's destructor finds only those that still stand.
        const std::unique_ptr<Service> last = std::move(entries.back().service);
        entries.pop_back();
    }
}

void Services::Tell(void (Service::*hook)()) const {
    for (const Entry& entry : entries) (*entry.service.*hook)();
}

Service& Services::Find(const void* wanted) const {
    for (const Entry& entry : entries) {
        if (entry.identity == wanted) return *entry.service;
    }
    throw Fault("this world lacks a service that is needed here");
}

}  // namespace engine
