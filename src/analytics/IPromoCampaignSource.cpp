/*
 * Holds the registered campaign source as a plain pointer, null until one is set.
 */
#include "analytics/IPromoCampaignSource.h"

namespace {
const IPromoCampaignSource* current = nullptr;
}

const IPromoCampaignSource* IPromoCampaignSource::Current() {
    return current;
}

void IPromoCampaignSource::SetCurrent(const IPromoCampaignSource* source) {
    current = source;
}
