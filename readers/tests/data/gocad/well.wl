GOCAD Well 1
HEADER {
name:W-7
*path*color:0 0 1
*markers*TopA*visible:true
}
WREF 100 200 50
PATH 0 50 0 0
PATH 100 -50 10 0
MRKR TopA 0 1500
NORM 0 0 1
MRKR TopB 0 1600
NORM 1 0 1
END
