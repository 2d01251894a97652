/*
 * Fills the English edition's captions, colours and echo panel lines. Text in braces, such as
 * {t1}, marks a place for a value and must keep its exact name.
 */
#include "text/lightclock_texts.h"

#include "platform/colors.h"

namespace orvelt {

// Trailing blanks count: four captions are 29 columns wide, the two seen from the other frame 31.
// With t1' = 1 and t2' = 5 the radar formulas give time 3 and distance 2.
const LightClockTexts lightClockTextsEn = {
    .symmetricAtRest = "Symm. light clock at rest    ",
    .symmetricMoving = "Symm. light clock in motion  ",
    .movingSeenAtRest = "Moving l.cl. as seen at rest   ",
    .restSeenMoving = "L.cl. at rest as seen in motion",
    .simultaneityAtRest = "Simultaneity: at rest        ",
    .simultaneityMoving = "Simultaneity: in motion      ",
    .movingSeenAtRestColor = palette::kCyan,
    .restSeenMovingColor = palette::kGreen,
    .echoOwnTime = "Echo, in the moving observer's time:",
    .echoSent = "ping sent     t1' = {t1}",
    .echoBack = "echo back     t2' = {t2}",
    .echoRadarTime = "radar time (t1'+t2')/2 = {time}",
    .echoRadarDistance = "radar distance (t2'-t1')/2 = {distance}",
    .echoEvent = "event:    x = {eventX}, ct = {eventCt}",
    .echoMidpoint = "midpoint: x = {midX}, ct = {midCt}",
    .echoSlope = "slope = {slope} = v/c: simultaneous",
};

}  // namespace orvelt
