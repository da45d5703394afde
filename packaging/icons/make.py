#!/usr/bin/python3
"""Draws the game's icon, hicolor/scalable/apps/io.github.ruravadid.Ruravadid.svg,
and renders its PNG sizes with rsvg-convert (Debian librsvg2-bin).

The globe is an orthographic view of Africa and Europe from rough coastlines;
a pin marks a place, as the quiz asks for one. Run it after changing the drawing:
the SVG and the PNGs are committed, so the build needs neither Python nor rsvg.
"""
import math
import os
import subprocess

HERE = os.path.dirname(os.path.abspath(__file__))
NAME = "io.github.ruravadid.Ruravadid"
SIZES = (48, 64, 128, 256, 512)
# The view centre of the globe, and the globe on the 512 x 512 canvas.
LON0, LAT0 = math.radians(12), math.radians(18)
CX, CY, R = 256, 266, 150


def facing(lon, lat):
    """Cosine of the angle between a point and the view centre: > 0 on the near side."""
    l, p = math.radians(lon), math.radians(lat)
    return math.sin(LAT0) * math.sin(p) + math.cos(LAT0) * math.cos(p) * math.cos(l - LON0)


def proj(lon, lat):
    l, p = math.radians(lon), math.radians(lat)
    x = math.cos(p) * math.sin(l - LON0)
    y = math.cos(LAT0) * math.sin(p) - math.sin(LAT0) * math.cos(p) * math.cos(l - LON0)
    if facing(lon, lat) < 0:  # the far side is laid onto the rim; the globe's clip hides the rest
        n = math.hypot(x, y) or 1
        x, y = x / n, y / n
    return CX + R * x, CY - R * y


def polyline(pts):
    return "M" + " L".join("%.1f %.1f" % proj(*q) for q in pts)


def path(pts):
    return polyline(pts) + " Z"


# Rough coastlines, (longitude, latitude) in degrees; seas are cut out after the land.
africa = [(-5.9,35.8),(10,37),(11,33),(20,31),(25,31.5),(32,31),(34,28),(37,22),(39,15),(43,12),(51,11.8),(51,10),(45,2),(40,-3),(39.5,-8),(40.5,-15),(35,-24),(32.5,-28.7),(27,-33.8),(20,-34.8),(18.3,-33.9),(15,-27),(12,-17),(13.5,-12),(12,-5),(9.5,1),(9.5,4),(6,4.3),(1,6),(-4,5),(-7.5,4.3),(-12,7.5),(-15,11),(-17.5,14.7),(-16,19.5),(-17,21),(-13,27.5),(-9.8,29.5),(-9.5,32.5),(-6.5,34)]
madagascar = [(49.3,-12),(50.5,-15.5),(47,-25),(44,-24.5),(43.5,-21),(44.3,-16.2),(47,-14)]
eurasia = [(-5.6,36),(-2,36.7),(0,38.7),(3,41.5),(3.2,43.2),(6,43.1),(9,44.3),(12.5,41.8),(15.7,40),(16,38),(18.5,40.2),(13,45.7),(14.5,45.2),(19.5,41.5),(22,37),(24,37.8),(26,40.7),(29,41),(27,37),(36,36.5),(35,33),(33,31.2),(34.8,29.3),(38.8,22),(40.5,19),(43.5,13.5),(45,13),(52,16),(55,17),(59.5,22.5),(56.5,24),(56,26.5),(51,24.5),(50,26),(48,29.5),(50,30),(57,25.5),(61.5,25),(67,24.8),(73,21),(77,8),(80,15.5),(87,21.5),(92,22),(98,16),(100,13.5),(103,10),(110,20),(120,30),(125,60),(100,75),(70,73),(60,70),(40,67),(30,70),(20,70),(15,68),(5,62),(6,58),(11,59),(10.5,55.5),(8,57),(8.5,54),(4,52),(2,51),(-1.5,49.5),(-4.5,48.5),(-1.5,46),(-1.8,43.4),(-9,43),(-8.8,37)]
britain = [(-5.5,50),(1.5,51),(1.7,52.8),(-0.5,54.5),(-3,58.6),(-5,58.6),(-6,56),(-3,54.5),(-4.7,52.8),(-5.5,51.6)]
ireland = [(-6,52.2),(-6,54.5),(-8,55.2),(-10,54),(-10,51.6)]
iceland = [(-24,65.5),(-13.5,65),(-18,63.4),(-22,63.8)]
greenland = [(-55,60),(-43,60),(-20,70),(-18,77),(-30,83),(-60,82),(-73,78),(-55,68)]
samerica = [(-80,9),(-75,11),(-71,12.2),(-62,10.7),(-57,6),(-51,4),(-50,0),(-44,-2.5),(-35,-5.3),(-39,-13),(-40,-20),(-48,-26),(-53,-33.8),(-58,-38.5),(-65,-42),(-75,-50),(-85,-5)]
black = [(28,41.2),(41.5,41.5),(41.5,42.8),(37.5,44.7),(39,47),(34,45.5),(33.5,44.5),(30,46.2),(28.5,43.5)]
caspian = [(47,44.5),(50.5,46.5),(53,45.3),(51,43),(53,41),(54,37.3),(49,38),(49.5,40.5)]
baltic = [(10.8,54),(14,54),(21,55),(24,57.5),(24,59.5),(30,60),(22.5,60.5),(21.5,63.5),(25.5,65),(21,65.5),(17.5,62),(19,59.8),(16.5,57),(12.8,55.5)]
land = " ".join(path(p) for p in [africa, madagascar, eurasia, britain, ireland, iceland, greenland, samerica])
water = " ".join(path(p) for p in [black, caspian, baltic])


def near_runs(pts):
    """The runs of consecutive points on the near side."""
    run = []
    for q in pts:
        if facing(*q) > 0:
            run.append(q)
            continue
        if len(run) > 1:
            yield run
        run = []
    if len(run) > 1:
        yield run


def grid():
    lines = [[(lon, lat) for lon in range(-180, 181, 5)] for lat in range(-60, 90, 30)]
    lines += [[(lon, lat) for lat in range(-90, 91, 5)] for lon in range(-168, 180, 30)]
    return " ".join(polyline(run) for line in lines for run in near_runs(line))


px, py = proj(2, 13)  # the pin stands in West Africa
svg = f'''<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 512 512" width="512" height="512">
  <defs>
    <linearGradient id="ground" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#14607A"/>
      <stop offset="1" stop-color="#0E2A47"/>
    </linearGradient>
    <linearGradient id="sea" x1="0.2" y1="0.1" x2="0.8" y2="0.9">
      <stop offset="0" stop-color="#1F7F99"/>
      <stop offset="1" stop-color="#14607A"/>
    </linearGradient>
    <clipPath id="globe"><circle cx="{CX}" cy="{CY}" r="{R}"/></clipPath>
  </defs>
  <rect x="32" y="32" width="448" height="448" rx="96" fill="url(#ground)"/>
  <g fill="#FFF8EE">
    <circle cx="96" cy="104" r="5"/><circle cx="420" cy="96" r="4"/><circle cx="404" cy="176" r="3"/>
    <circle cx="84" cy="214" r="3"/><circle cx="138" cy="72" r="3"/>
  </g>
  <g fill="#FFC145">
    <circle cx="{CX}" cy="{CY}" r="{R+42}" opacity="0.06"/>
    <circle cx="{CX}" cy="{CY}" r="{R+28}" opacity="0.08"/>
    <circle cx="{CX}" cy="{CY}" r="{R+16}" opacity="0.12"/>
  </g>
  <circle cx="{CX}" cy="{CY}" r="{R}" fill="url(#sea)"/>
  <g clip-path="url(#globe)">
    <path d="{grid()}" fill="none" stroke="#FFF8EE" stroke-width="3" opacity="0.18"/>
    <path d="{land}" fill="#FFC145" stroke="#FFC145" stroke-width="4" stroke-linejoin="round"/>
    <path d="{water}" fill="#1A7490" stroke="#1A7490" stroke-width="2" stroke-linejoin="round"/>
  </g>
  <path d="M{CX+R*0.98:.1f} {CY+R*0.2:.1f} A{R} {R} 0 0 1 {CX-R*0.2:.1f} {CY+R*0.98:.1f} A{R*1.25} {R*1.25} 0 0 0 {CX+R*0.98:.1f} {CY+R*0.2:.1f} Z" fill="#0E2A47" opacity="0.28"/>
  <path d="M{CX-R*0.82:.1f} {CY-R*0.3:.1f} A{R*0.88} {R*0.88} 0 0 1 {CX-R*0.3:.1f} {CY-R*0.82:.1f}" fill="none" stroke="#FFF8EE" stroke-width="10" stroke-linecap="round" opacity="0.55"/>
  <circle cx="{CX}" cy="{CY}" r="{R}" fill="none" stroke="#FFF8EE" stroke-width="12"/>
  <g transform="translate({px:.1f} {py:.1f})">
    <ellipse cx="0" cy="0" rx="16" ry="6" fill="#0E2A47" opacity="0.35"/>
    <path d="M0 0 C-8 -22 -30 -40 -30 -64 A30 30 0 0 1 30 -64 C30 -40 8 -22 0 0 Z" fill="#F2605C" stroke="#FFF8EE" stroke-width="6" stroke-linejoin="round"/>
    <circle cx="0" cy="-64" r="11" fill="#FFF8EE"/>
  </g>
</svg>
'''


def main():
    svg_path = os.path.join(HERE, "hicolor", "scalable", "apps", NAME + ".svg")
    os.makedirs(os.path.dirname(svg_path), exist_ok=True)
    with open(svg_path, "w") as f:
        f.write(svg)
    for n in SIZES:
        out = os.path.join(HERE, "hicolor", f"{n}x{n}", "apps", NAME + ".png")
        os.makedirs(os.path.dirname(out), exist_ok=True)
        subprocess.run(["rsvg-convert", "-w", str(n), "-h", str(n), svg_path, "-o", out], check=True)


if __name__ == "__main__":
    main()
