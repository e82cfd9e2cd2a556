/*
 * Keeps one pointer to the installed services for the whole process and turns an unset service
 * into a std::logic_error that names it. Each ScopedRuleServices remembers the pointer it
 * replaced, so nested scopes must end in the reverse order of their making.
 */
#include "core/services/RuleServices.h"

#include <stdexcept>

namespace brim {

namespace {
// Borrowed, not owned: the services must outlive the scope that installed them.
RuleServices* installed = nullptr;

template <typename T>
T& Require(T* inService, const char* inName) {
    if (!inService) throw std::logic_error(std::string("The rules asked for ") + inName + ", which is not set");
    return *inService;
}
}  // namespace

Random& RuleServices::Dice() const { return Require(dice, "the dice"); }
const Clock& RuleServices::WallClock() const { return Require(clock, "the clock"); }
GlobalEventQueue& RuleServices::Bus() const { return Require(bus, "the event bus"); }
Locale& RuleServices::Texts() const { return Require(locale, "the locale"); }
// The reference shares no ownership, so it lasts only while some shared_ptr holds the file.
SaveFile& RuleServices::CurrentFile() const { return Require(currentFile.get(), "the current save file"); }

RuleServices& RuleServices::Current() {
    if (!installed) throw std::logic_error("No rule services are installed");
    return *installed;
}

bool RuleServices::IsInstalled() { return installed != nullptr; }

ScopedRuleServices::ScopedRuleServices(RuleServices& inServices) : previous(installed) { installed = &inServices; }

ScopedRuleServices::~ScopedRuleServices() { installed = previous; }

}  // namespace brim
