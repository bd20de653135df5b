/*
 * Keeps form descriptions by class name and type. Only their addresses are stored, and registering
 * the same pair again replaces the earlier entry.
 */
#include "platform/form_description.h"

#include <map>
#include <utility>

namespace {

std::map<std::pair<std::string, std::string>, const TFormDescription*> Resources;

}  // namespace

void RegisterFormResource(const std::string& className, const std::string& type, const TFormDescription& description) {
    Resources[{className, type}] = &description;
}

const TFormDescription& FindFormResource(const std::string& className, const std::string& type) {
    return *Resources.at({className, type});
}
