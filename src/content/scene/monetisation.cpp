/*
 * Hands the product list to the store SDK's shared instance, then creates the purchase, ad, ad
 * wall and review systems, each on its own object.
 */
#include "content/scene/monetisation.h"

#include "content/store_catalogue.h"
#include "engine/scene/scene.h"
#include "monetisation/ad_wall_system.h"
#include "monetisation/ads_system.h"
#include "monetisation/iap_system.h"
#include "monetisation/store_review_system.h"

void AddMonetisation() {
    // Comes first, so that the purchase system finds the catalogue filled however early it looks.
    StoreSdk::Instance().catalogue = StoreCatalogue::Products();
    Scene::Create("IAPSystem").Add<IAPSystem>();
    Scene::Create("AdsSystem").Add<AdsSystem>();
    Scene::Create("AdWallSystem").Add<Casual::AdWallSystem>();
    Scene::Create("StoreReviewSystem").Add<StoreReviewSystem>();
}
