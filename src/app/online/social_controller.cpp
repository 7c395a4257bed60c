/*
 * Carries out the choices of the sign-in popup and tells its scene whether a sign-in exists or is
 * possible. Without a SocialFacebook instance both answers are false, but the popup still closes.
 */
#include "app/online/social_controller.h"

#include "app/main_controller.h"
#include "core/storage.h"
#include "services/social_api.h"
#include "services/social_facebook.h"

namespace baize {

void SocialController::LogInWithFacebook() {
  MainController::inst->CloseSocialPanel();
  if (SocialFacebook::inst != nullptr) SocialFacebook::inst->LogIn();
  emit changed();
}

void SocialController::ClosePopup() {
  MainController::inst->CloseSocialPanel();
  if (SocialFacebook::inst != nullptr) SocialFacebook::inst->LogOut();
  // The refusal is stored even when there is no service to log out of.
  Storage::SetInt(SocialAPI::SIGN_IN_PROMPT, SocialAPI::PROMPT_DECLINED);
  emit changed();
}

bool SocialController::IsSignedIn() { return SocialFacebook::inst != nullptr && SocialFacebook::inst->IsSignedIn(); }

bool SocialController::CanSignIn() {
  return SocialFacebook::inst != nullptr && SocialFacebook::inst->HasSocialSignIn();
}

}  // namespace baize
